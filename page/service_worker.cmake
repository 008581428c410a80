# Writes PAGE_DIR/sw.js from TEMPLATE: the list of FILES it caches, and a cache name made
# from the hash of their names and contents, so every change of the build gets a new cache.
set(listing "")
set(names "\"./\"")
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  file(SHA256 ${file} hash)
  string(APPEND listing "${name} ${hash}\n")
  string(APPEND names ", \"${name}\"")
endforeach()
string(SHA256 build_hash "${listing}")
string(SUBSTRING ${build_hash} 0 16 ZOLT_BUILD_HASH)
set(ZOLT_PAGE_FILES ${names})
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
