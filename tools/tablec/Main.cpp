// vk_tablec <source.tsv> <output>: compiles one authored table into its packaged bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/tablec/TableCompiler.h"

// Exits with 0 on success, 2 on wrong usage and 1 when reading, compiling or writing fails, with
// the reason on stderr.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: vk_tablec <source.tsv> <output>\n", stderr);
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];
    std::filesystem::path partial = output;
    partial += ".partial";
    std::error_code ignored;
    try {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            throw std::runtime_error(source.string() + ": cannot be read");
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto bytes = Tools::TableCompiler::Compile(text, source.string());

        // Written aside and renamed, so a failed run never leaves a half table behind.
        if (output.has_parent_path()) {
            std::filesystem::create_directories(output.parent_path());
        }
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Flushing brings out buffered write errors, and a file that failed to open fails here
            // too.
            if (!out.flush()) {
                throw std::runtime_error(output.string() + ": cannot be written");
            }
        }
        std::filesystem::rename(partial, output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // The error-code overload doesn't throw, so clean-up can't replace the reported error. The
        // output goes as well, so after a failed run no table from an earlier run can pass for a
        // current one.
        std::filesystem::remove(partial, ignored);
        std::filesystem::remove(output, ignored);
        return 1;
    }
    return 0;
}
