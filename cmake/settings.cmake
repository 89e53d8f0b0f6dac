# Build settings. Defaults are the advert network's public test ids, never real ones.
set(COOKING_ADMOB_APP_ID "ca-app-pub-3940256099942544~3347511713" CACHE STRING "Advert application id")
set(COOKING_ADMOB_BANNER_ID "ca-app-pub-3940256099942544/6300978111" CACHE STRING "Banner unit id")
set(COOKING_ADMOB_INTERSTITIAL_ID "ca-app-pub-3940256099942544/1033173712" CACHE STRING "Interstitial unit id")
set(COOKING_ADMOB_EXIT_INTERSTITIAL_ID "ca-app-pub-3940256099942544/1033173712" CACHE STRING "Exit interstitial unit id")
set(COOKING_ADS_CHILD_DIRECTED ON CACHE BOOL "Tag every advert request as child-directed")
set(COOKING_ADS_MAX_RATING "G" CACHE STRING "Maximum advert content rating")
set(COOKING_ANALYTICS_KEY "DEVKEY00000000000000" CACHE STRING "Analytics service key: 20 upper-case letters and digits")
# This app's own store package id: the source of the cross-promotion links' referrer.
set(COOKING_PACKAGE_ID "com.example.cooking" CACHE STRING "This app's package id (Android application id)")
