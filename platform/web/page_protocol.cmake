# The constants the program and the page share are one table (page_protocol.toml); this
# writes it out, at configure time and again whenever the table or its writer changes, into
# the build's generated/ folder: engine/layout_size.hpp, platform/web/page_protocol.hpp and
# the page's module page_protocol.js. Targets add TAVERU_GENERATED_DIR to their includes.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
set(TAVERU_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
set(protocol_table "${CMAKE_SOURCE_DIR}/platform/web/page_protocol.toml")
set(protocol_writer "${CMAKE_SOURCE_DIR}/scripts/page_protocol.py")
# A copy in the source tree would be included instead of the table's, in silence.
if(EXISTS "${CMAKE_SOURCE_DIR}/engine/layout_size.hpp")
  message(FATAL_ERROR "engine/layout_size.hpp is written by the build from platform/web/page_protocol.toml: "
                      "remove the copy in the source tree and change the table instead")
endif()
execute_process(
  COMMAND "${Python3_EXECUTABLE}" "${protocol_writer}" --table "${protocol_table}"
          --cpp-out "${TAVERU_GENERATED_DIR}" --js-out "${TAVERU_GENERATED_DIR}/page_protocol.js"
  RESULT_VARIABLE protocol_status ERROR_VARIABLE protocol_error)
if(NOT protocol_status EQUAL 0)
  message(FATAL_ERROR "${protocol_error}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${protocol_table}" "${protocol_writer}")
