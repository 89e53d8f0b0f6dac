# Sourced by the checked passes (scripts/test-sanitize.sh, test-threads.sh, test-arm64.sh): the tests
# they leave to the plain pass (scripts/test.sh), as "regex: reason", and `plain_pass_only_regex`,
# one ctest regex of them all. Each costs a checked pass minutes on two cores and would find
# nothing there that its other tests do not.
plain_pass_only=(
  '^Shapes/ScreenLayout\..*/[0-9]+x[0-9]+( |$): the layout test on its table of extra screen sizes runs the same code as on the device profiles, which every pass plays; only the sizes differ'
)
plain_pass_only_regex=""
for entry in "${plain_pass_only[@]}"; do plain_pass_only_regex+="${plain_pass_only_regex:+|}${entry%%: *}"; done
