# The help file lies beside the program and is named after it: build/mirda.hlp for build/mirda.
configure_file(${CMAKE_CURRENT_LIST_DIR}/mirda.hlp.html ${CMAKE_BINARY_DIR}/mirda.hlp COPYONLY)
