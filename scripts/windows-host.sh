# Sourced by every cross build for Windows, Qt's own and ours: Qt's host tools (moc, rcc, uic)
# come from this machine's Qt, of the same source as the Qt built for Windows.
windows_host_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
