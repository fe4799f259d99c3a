// nrbf dump FILE        prints the graph of an NRBF stream as JSON
// nrbf write JSON OUT   writes the graph that a JSON file describes as an NRBF stream
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "tools/nrbf/nrbf_json.h"

namespace {

int Usage() {
    std::cerr << "usage: nrbf dump FILE\n       nrbf write JSON OUT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    try {
        if (command == "dump" && argc == 3) {
            auto bytes = Engine::Tools::ReadInput(argv[2]);
            std::cout << Engine::Tools::NrbfToJson(Engine::NrbfReader::Read(bytes)).dump(2) << "\n";
            return 0;
        }
        if (command == "write" && argc == 4) {
            auto text = Engine::Tools::ReadInput(argv[2]);
            auto json = Engine::Tools::Json::parse(text.begin(), text.end());
            auto bytes = Engine::NrbfWriter::Write(Engine::Tools::NrbfFromJson(json));
            std::ofstream out(argv[3], std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error(std::string("cannot write ") + argv[3]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "nrbf: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
