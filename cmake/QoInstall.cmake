# Installing the program: the executable and everything it opens at run time go into one folder,
# <prefix>/lib/quavel-orven, with a link <prefix>/bin/quavel-orven to start it, and a desktop entry
# and icon so that it appears in the desktop's application menu. The folder holds a marker that
# tells the program it is installed: its files are then read-only for the users, and the program
# works on each user's own copy of the database (see main/DatabaseFolder.h).
set(QO_INSTALL_DIR lib/quavel-orven)

file(WRITE ${CMAKE_BINARY_DIR}/quavel-orven.installed
     "QUAVEL ORVEN 2.0 installed here. Each user works on a copy of KINHDICH.GDB in their own data folder.\n")

install(TARGETS QuavelOrven QuavelBookCheck QUAVELIntro RUNTIME DESTINATION ${QO_INSTALL_DIR})
install(FILES ${QO_BIN_DIR}/KINHDICH.GDB ${QO_BIN_DIR}/VELMORIAHelp.pdf ${QO_BIN_DIR}/VELMORIAAbout.pdf
              ${CMAKE_BINARY_DIR}/quavel-orven.installed
        DESTINATION ${QO_INSTALL_DIR}
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(FILES ${CMAKE_SOURCE_DIR}/companion/desktop/quavel-orven.svg DESTINATION share/icons/hicolor/scalable/apps)

# The link and the desktop entry name the prefix chosen at install time (cmake --install --prefix).
install(CODE "set(qo_install_dir ${QO_INSTALL_DIR})
set(qo_desktop_template \"${CMAKE_SOURCE_DIR}/companion/desktop/quavel-orven.desktop.in\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
  file(REMOVE "${root}/bin/quavel-orven")
  file(CREATE_LINK ../${qo_install_dir}/QuavelOrven "${root}/bin/quavel-orven" SYMBOLIC)
  set(QO_LAUNCHER "${CMAKE_INSTALL_PREFIX}/bin/quavel-orven")
  # Exec is a command line: the path goes in quotes, so that a prefix with a blank in it stays one
  # path, with the characters reserved inside quotes escaped by a backslash, every backslash
  # doubled once more for the entry's string value, and a per cent sign doubled.
  string(REPLACE "\\" "\\\\\\\\" QO_LAUNCHER_COMMAND "${QO_LAUNCHER}")
  foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\\\${reserved}" QO_LAUNCHER_COMMAND "${QO_LAUNCHER_COMMAND}")
  endforeach()
  string(REPLACE "%" "%%" QO_LAUNCHER_COMMAND "${QO_LAUNCHER_COMMAND}")
  set(QO_LAUNCHER_COMMAND "\"${QO_LAUNCHER_COMMAND}\"")
  configure_file("${qo_desktop_template}" "${root}/share/applications/quavel-orven.desktop" @ONLY)
  message(STATUS "Installing: ${root}/bin/quavel-orven, ${root}/share/applications/quavel-orven.desktop")
]])
