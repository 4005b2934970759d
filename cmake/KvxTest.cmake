# kvx_add_test(<name> LABEL <label> [QT] SOURCES <files...> LIBS <libs...>)
# One test executable under tests/<label>/. Every test runs in a private
# temporary folder with its own registry file (see tests/support/test_main.cpp).
function(kvx_add_test name)
  cmake_parse_arguments(T "QT" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE kvx_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE kvx_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL}
               ENVIRONMENT QT_QPA_PLATFORM=offscreen
               TIMEOUT 300)
endfunction()
