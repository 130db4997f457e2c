# One place for the compiler settings that every target of the project shares.

# The distribution's hardening (fortify, stack protector, format checks,
# relro and bindnow), as dpkg-buildflags gives it to Debian's packages; its
# -g, -O and path-mapping flags are left to the build type. Sanitizer and
# fuzz builds go without: their instrumentation checks more, and fortified
# functions would hide calls from it. Debug builds too: fortify needs -O.
set(KEYS_HARDENING_COMPILE_OPTIONS)
set(KEYS_HARDENING_LINK_OPTIONS)
find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
if(DPKG_BUILDFLAGS_EXECUTABLE AND NOT KEYS_SANITIZE)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(g|O.*|f(file|debug|macro)-prefix-map=.*)$")
        if(kind STREQUAL LDFLAGS)
            list(APPEND KEYS_HARDENING_LINK_OPTIONS ${flags})
        else()
            list(APPEND KEYS_HARDENING_COMPILE_OPTIONS ${flags})
        endif()
    endforeach()
elseif(NOT KEYS_SANITIZE)
    message(STATUS "dpkg-buildflags not found: built without the distribution's hardening")
endif()

function(project_set_options target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    target_compile_options(${target} PRIVATE
                           "$<$<NOT:$<CONFIG:Debug>>:${KEYS_HARDENING_COMPILE_OPTIONS}>")
    target_link_options(${target} PRIVATE
                        "$<$<NOT:$<CONFIG:Debug>>:${KEYS_HARDENING_LINK_OPTIONS}>")
    if(KEYS_SANITIZE)
        target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
endfunction()
