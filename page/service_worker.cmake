# Writes PAGE_DIR/sw.js from TEMPLATE: every other file of the folder but the compressed ones, with the SHA-256 of its
# content, which the worker checks each file it fetches against, and a cache name made from
# the hash of that list, so every change of the build gets a new cache.
file(GLOB files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM files sw.js)
# The compressed forms are the same content, which the server sends in place of the file.
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT files)
set(listing "")
set(entries "")
foreach(name ${files})
  file(SHA256 ${PAGE_DIR}/${name} hash)
  string(APPEND listing "${name} ${hash}\n")
  string(APPEND entries "\n  [\"${name}\", \"${hash}\"],")
endforeach()
string(SHA256 build_hash "${listing}")
string(SUBSTRING ${build_hash} 0 16 ZOLT_BUILD_HASH)
set(ZOLT_PAGE_FILES "${entries}\n")
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
