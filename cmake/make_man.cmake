# cmake -DZENTARIX=... -DMAKE_MAN=... -DVERSION=... -DOUTPUT=... -P make_man.cmake
# The man page from the program's own --help text.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${ZENTARIX} --help
                COMMAND ${MAKE_MAN} ${VERSION}
                OUTPUT_FILE ${OUTPUT}.new
                RESULTS_VARIABLE results)
foreach(r IN LISTS results)
  if(NOT r EQUAL 0)
    file(REMOVE ${OUTPUT}.new)
    message(FATAL_ERROR "making the man page failed: ${results}")
  endif()
endforeach()
file(RENAME ${OUTPUT}.new ${OUTPUT})
