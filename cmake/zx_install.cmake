# What `cmake --install` puts under the prefix: the program, its desktop
# entry, the icon in several sizes (painted from our face picture) and the
# man page (made from the --help text).
include(GNUInstallDirs)
set(ZX_INSTALL_OUT ${CMAKE_BINARY_DIR}/install_files)
set(ZX_ICON_SIZES 16 24 32 48 64 128 256)
set(ZX_FACE ${CMAKE_BINARY_DIR}/resources/default_skin/face.png)
set(ZX_ICONS "")
foreach(size IN LISTS ZX_ICON_SIZES)
  list(APPEND ZX_ICONS ${ZX_INSTALL_OUT}/icons/zentarix-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${ZX_ICONS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:zx_paint_icon> ${ZX_FACE} ${ZX_INSTALL_OUT}/icons
  DEPENDS zx_paint_icon ${ZX_FACE}
  COMMENT "Painting the icon"
  VERBATIM)
add_custom_command(
  OUTPUT ${ZX_INSTALL_OUT}/zentarix.1
  COMMAND ${CMAKE_COMMAND} -DZENTARIX=$<TARGET_FILE:zentarix> -DMAKE_MAN=$<TARGET_FILE:zx_make_man>
          -DVERSION=${PROJECT_VERSION} -DOUTPUT=${ZX_INSTALL_OUT}/zentarix.1 -P ${CMAKE_SOURCE_DIR}/cmake/make_man.cmake
  DEPENDS zentarix zx_make_man ${CMAKE_SOURCE_DIR}/cmake/make_man.cmake
  COMMENT "Making the man page"
  VERBATIM)
add_custom_target(zx_install_files ALL DEPENDS ${ZX_ICONS} ${ZX_INSTALL_OUT}/zentarix.1)

install(TARGETS zentarix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/zentarix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS ZX_ICON_SIZES)
  install(FILES ${ZX_INSTALL_OUT}/icons/zentarix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zentarix.png)
endforeach()
install(FILES ${ZX_INSTALL_OUT}/zentarix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
