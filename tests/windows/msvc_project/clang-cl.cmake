# Standing in for Visual Studio's cl, link, rc and mt: clang-cl, lld-link,
# llvm-rc and llvm-mt of LLVM 14. There is no Windows SDK and no C runtime
# library to link, so the compiler checks build a static library only.
#   -DBRINDLE_MSVC_TARGET=<clang target, e.g. i686-pc-windows-msvc>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER clang-cl-14)
set(CMAKE_C_COMPILER_TARGET ${BRINDLE_MSVC_TARGET})
set(CMAKE_LINKER lld-link-14)
set(CMAKE_AR llvm-lib-14)
set(CMAKE_RC_COMPILER llvm-rc-14)
set(CMAKE_MT llvm-mt-14)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
