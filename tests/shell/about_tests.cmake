# Tests of the about box, the version reader and the help window.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

# Files whose version blocks the tests read: ELF files built from the fixtures, never loaded.
add_library(version_fixture_other_translation MODULE fixtures/OtherTranslationBlock.cpp)
add_library(version_fixture_no_translation MODULE fixtures/NoTranslationBlock.cpp)
add_library(version_fixture_no_block MODULE fixtures/NoBlock.cpp)
foreach(fixture version_fixture_other_translation version_fixture_no_translation
        version_fixture_no_block)
    target_include_directories(${fixture} PRIVATE ${PROJECT_SOURCE_DIR}/shell)
    target_link_libraries(${fixture} PRIVATE mirda_warnings)
endforeach()

add_executable(about_tests
    AboutBoxTest.cpp
    GetVerTest.cpp
    HelpTest.cpp
    VersionInfoTest.cpp
    QtTestMain.cpp
)
target_link_libraries(about_tests PRIVATE
    mirda_about mirda_version_block GTest::gtest Qt6::Widgets Qt6::Test)
set_target_properties(about_tests PROPERTIES AUTOMOC ON)
target_compile_definitions(about_tests PRIVATE
    OTHER_TRANSLATION_FILE="$<TARGET_FILE:version_fixture_other_translation>"
    NO_TRANSLATION_FILE="$<TARGET_FILE:version_fixture_no_translation>"
    NO_BLOCK_FILE="$<TARGET_FILE:version_fixture_no_block>"
    HELP_SOURCE_FILE="${PROJECT_SOURCE_DIR}/data/mirda.hlp.html"
    BUILT_HELP_FILE="${CMAKE_BINARY_DIR}/mirda.hlp")
add_dependencies(about_tests version_fixture_other_translation version_fixture_no_translation
    version_fixture_no_block)
gtest_discover_tests(about_tests DISCOVERY_MODE PRE_TEST)

# Shows the about box and the help window for a look (not a test): about_show about|help1|help10
add_executable(about_show AboutShow.cpp)
target_link_libraries(about_show PRIVATE mirda_about mirda_version_block)
