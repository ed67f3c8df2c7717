# suriettive_node_program(target): links an executable of the WebAssembly build as a command
# that node runs like a native one: the module inside its script (emscripten's loader would ask
# node's fetch for a separate file, and fetch takes no file path), the process's own files and
# standard streams byte for byte, as a native process has them (NodeStandardStreams.js), its
# environment, and its exit code.
set(node_environment_script ${CMAKE_CURRENT_LIST_DIR}/NodeEnvironment.js)
set(node_streams_script ${CMAKE_CURRENT_LIST_DIR}/NodeStandardStreams.js)

function(suriettive_node_program target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sSINGLE_FILE=1 -sFORCE_FILESYSTEM=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${node_environment_script}" "SHELL:--pre-js ${node_streams_script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${node_environment_script}
                                                             ${node_streams_script})
endfunction()
