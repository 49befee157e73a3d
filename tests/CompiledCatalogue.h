#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/MoCatalog.h"

namespace testing_support {

// The bytes msgfmt makes of a catalogue written as PO text, as the build compiles the game's.
inline std::string CompiledBytes(const std::string& po, const std::string& options = "") {
    static int made = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("ringbound-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "in.po", std::ios::binary) << po;
    // What msgfmt says goes to a file: only a refusal shows it.
    std::string command = std::string(RINGBOUND_MSGFMT) + " " + options + " -o '" + (folder / "out.mo").string() + "' '" +
                          (folder / "in.po").string() + "' 2>'" + (folder / "said.txt").string() + "'";
    if (std::system(command.c_str()) != 0) {
        std::ifstream said(folder / "said.txt");
        std::ostringstream message;
        message << "msgfmt refused the catalogue:\n" << po << "\n" << said.rdbuf();
        std::filesystem::remove_all(folder);
        throw std::runtime_error(message.str());
    }
    std::ifstream in(folder / "out.mo", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove_all(folder);
    return bytes.str();
}

inline engine::MoCatalog CompiledCatalogue(const std::string& po) { return engine::MoCatalog::Parse(CompiledBytes(po)); }

}  // namespace testing_support
