# The manual in an archive package (the Linux tar.gz, the Windows zips):
# LICENSE, README.md and CHANGELOG.md at the top of the unpacked tree and
# the manual's pages with their picture in docs/, where the README's links
# lead. Added by cpack while it packs, which runs the script with
# CMAKE_INSTALL_PREFIX set to the tree it packs, so that an install of the
# build does not get them. The Windows zip's templates in docs/windows/ stay
# out.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/BrindleArchiveNotices.cmake @ONLY CONTENT
  "file(INSTALL \"@PROJECT_SOURCE_DIR@/LICENSE\" \"@PROJECT_SOURCE_DIR@/README.md\" \"@PROJECT_SOURCE_DIR@/CHANGELOG.md\"
  DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
file(INSTALL \"@PROJECT_SOURCE_DIR@/docs/\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/docs\"
  FILES_MATCHING PATTERN \"*.md\" PATTERN \"*.svg\" PATTERN \"windows\" EXCLUDE)\n")
set(CPACK_INSTALL_SCRIPTS ${PROJECT_BINARY_DIR}/BrindleArchiveNotices.cmake)
