/*
 * Counts a template tree recursively through both children and timeline parts: a clip with two
 * leaf children and three leaf parts gives 6.
 */
#include "platform/assets/node_template.h"

namespace pf {

size_t countNodes(const NodeTemplate& node) {
  size_t n = 1;
  for (const auto& c : node.children) n += countNodes(c);
  for (const auto& p : node.parts) n += countNodes(p);
  return n;
}

}  // namespace pf
