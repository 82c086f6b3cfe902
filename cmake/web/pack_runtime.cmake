# Packs the page's runtime files into tarnu.data and its loader tarnu-data.js
# with Emscripten's file packager, the same bytes from the same files on any
# machine. Run in the site's folder:
#   cmake -DPACKAGER=python3;file_packager.py -DRUNTIME=DIR -DFOLDERS=bmp,sfx -P pack_runtime.cmake
# The packer would take a folder's files in the order the file system lists
# them (another order on another disk), so it is given every file, sorted;
# and it names the package with a random UUID, which only its IndexedDB
# preload cache reads (the page does not use that cache), so the UUID is
# replaced by one derived from the package's bytes.
string(REPLACE "," ";" folders "${FOLDERS}")
set(preloads "")
foreach(folder ${folders})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${RUNTIME}" "${RUNTIME}/${folder}/*")
  list(SORT files)
  foreach(file ${files})
    if(NOT file MATCHES "(^|/)\\.")  # what the packer leaves out when given a folder
      list(APPEND preloads "${RUNTIME}/${file}@/tarnu/${file}")
    endif()
  endforeach()
endforeach()
if(NOT preloads)
  message(FATAL_ERROR "no runtime files under ${RUNTIME} (${FOLDERS})")
endif()

execute_process(COMMAND ${PACKAGER} tarnu.data --preload ${preloads} --js-output=tarnu-data.js --no-node
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the file packager failed (${failed})")
endif()

file(SHA256 tarnu.data digest)
# In the URL namespace of RFC 4122: the UUID names this package's bytes.
string(UUID id NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "tarnu.data:${digest}" TYPE SHA1)
file(READ tarnu-data.js loader)
string(REGEX REPLACE "\"package_uuid\": \"[0-9a-f-]+\"" "\"package_uuid\": \"${id}\"" steady "${loader}")
if(NOT steady MATCHES "\"package_uuid\": \"${id}\"")
  message(FATAL_ERROR "tarnu-data.js: no \"package_uuid\" where the file packager writes it; "
    "a new packer's output needs this step looked at again")
endif()
file(WRITE tarnu-data.js "${steady}")
