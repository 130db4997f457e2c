# Run by cpack on the files staged for the Debian package, before they are
# packed: the programs go to /usr/games, as Debian keeps its games, without
# their .comment section (compiler versions); the package's lintian
# overrides go where lintian looks for them. A plain `cmake --install`
# keeps the programs in bin of its prefix, which is on the user's PATH.
# Folders and files get Debian's modes whatever the umask.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(overrides "${staged}/share/lintian/overrides")

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(GLOB programs "${staged}/bin/*")
run(install -d -m 755 "${staged}/games" "${overrides}")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    run("${CPACK_KEYS_OBJCOPY}" --remove-section=.comment "${program}")
    run(install -m 755 "${program}" "${staged}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/bin")
run(install -m 644 "${CPACK_KEYS_LINTIAN_OVERRIDES}" "${overrides}/${CPACK_PACKAGE_NAME}")
