# Per-target defaults: the language level and warnings go on each of our
# targets, never globally, so third-party code keeps its own settings.
function(korvanta_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
    korvanta_sanitize(${target})
endfunction()

# The program's own sources also keep every conversion between 8-bit text and
# QString explicit: the interface texts are UTF-8, the recording paths pass
# through the locale, and an implicit conversion would hide which is meant.
function(korvanta_source_defaults target)
    korvanta_defaults(${target})
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)
endfunction()

# A checking build: -DKORVANTA_SANITIZE=address,undefined instruments each of
# our targets (Qt and the other libraries stay as Debian built them). Every
# finding stops the program, so that it fails its test.
set(KORVANTA_SANITIZE "" CACHE STRING "Sanitizers for our targets, such as address,undefined")
function(korvanta_sanitize target)
    if(NOT KORVANTA_SANITIZE)
        return()
    endif()
    target_compile_options(${target} PRIVATE
        -fsanitize=${KORVANTA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${KORVANTA_SANITIZE})
endfunction()

# A Qt Test suite run by ctest. Widgets run on the offscreen platform, since no
# machine that runs the suite has a display.
#   korvanta_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(korvanta_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    korvanta_defaults(${T_NAME})
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 120)
endfunction()
