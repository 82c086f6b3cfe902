# Prepares the folder WORK for the replay scenario SCENARIO: a fresh copy of
# the asset folders of RUNTIME, then the scenario's own NAME.setup.cmake, if
# it has one (remove an asset, write a RECORD.TXT ...).
get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${RUNTIME}/bmp ${RUNTIME}/viones ${RUNTIME}/sfx ${RUNTIME}/fonts DESTINATION ${WORK})
if(EXISTS ${dir}/${name}.setup.cmake)
  include(${dir}/${name}.setup.cmake)
endif()
