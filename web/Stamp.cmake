# Copies the manifest, the icons and the service worker next to the page; the worker's cache
# name is the hash of the page's files, so each build of them gets a cache of its own.
file(SHA256 ${BUILD_DIR}/starwake.wasm wasm_hash)
file(SHA256 ${BUILD_DIR}/starwake.data data_hash)
file(SHA256 ${BUILD_DIR}/starwake.js js_hash)
file(SHA256 ${BUILD_DIR}/starwake.html html_hash)
string(SHA256 version "${wasm_hash}${data_hash}${js_hash}${html_hash}")
string(SUBSTRING ${version} 0 16 version)
configure_file(${WEB_DIR}/sw.js ${BUILD_DIR}/sw.js @ONLY)
configure_file(${WEB_DIR}/manifest.webmanifest ${BUILD_DIR}/manifest.webmanifest COPYONLY)
configure_file(${ICON} ${BUILD_DIR}/icon.svg COPYONLY)
get_filename_component(icons ${ICON} DIRECTORY)
configure_file(${icons}/192/starwake.png ${BUILD_DIR}/icon-192.png COPYONLY)
configure_file(${icons}/512/starwake.png ${BUILD_DIR}/icon-512.png COPYONLY)
