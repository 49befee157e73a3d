/*
 * Gives each test an empty temporary folder, helpers that fill it with text and minimal SVG files,
 * and removal afterwards. A test writes its files first and then hands the folder to the code that
 * loads it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace enginetest {

// A sprite folder of its own for each test: write a manifest and SVG files, then load it.
class SpriteManifestFixture : public testing::Test {
protected:
    void SetUp() override {
        auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test names keep tests that run at the same time out of each other's
        // folder.
        directory = std::filesystem::temp_directory_path() /
                    ("ringbound-sprites-" + std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    void Write(const std::string& file, const std::string& text) { std::ofstream(directory / file) << text; }
    void WriteSvg(const std::string& file, int width, int height) {
        Write(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                        std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                        std::to_string(height) + "\"><rect width=\"10\" height=\"10\"/></svg>");
    }

    std::filesystem::path directory;
};

}  // namespace enginetest
