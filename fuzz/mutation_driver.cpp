// A plain random-mutation fuzzer for the targets of this folder, for compilers without
// libFuzzer: it mutates the seed corpus with a fixed-seed generator, feeds every input to
// LLVMFuzzerTestOneInput and reports inputs that take longer than the time limit. A crash ends
// the process (with a sanitizer report when built with sanitizers); the input being run is
// written to "crash-input" in the working folder first, so it can be replayed.
//
//   <target> [-runs=N] [-seed=S] [-max_len=L] [-timeout_ms=T] [-artifact=FILE] <corpus file or folder>...
//
// Exit code 0: every input finished in time; 1: some input exceeded the time limit; 2: bad use.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace {

using Bytes = std::string;

bool readFile(const std::filesystem::path& p, Bytes& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Pieces that open structures, end them and make numbers: mutations that insert them reach the
// readers' edges (nesting, exponents, long digit runs) much sooner than random bytes.
const std::vector<std::string> kTokens = {
    "[", "]", "{", "}", "\"", ":", ",", "null", "true", "false", "-", "+", ".", "e", "E", "e-", "e+9999",
    "0", "1", "9", "000000000000000000000", "99999999999999999999", "9223372036854775808",
    "-9223372036854775808", "\\u0000", "\\\"", "\xff", "\xc3\xa9", "\r\n", "\n", " ", "NaN",
    "\"retCode\":", "\"result\":", "\"list\":", "\"size\":", "\"qty\":", "\"price\":", "\"limits\":",
    "\"maxPositionValue\":", "\"pid\":", "\"exe\":", "\"at\":", "\"accountId\":", "\"data\":", "\"topic\":",
};

class Mutator {
public:
    Mutator(unsigned seed, std::size_t maxLen) : _rng(seed), _maxLen(maxLen) {}

    Bytes mutate(const Bytes& seedInput, const std::vector<Bytes>& corpus) {
        Bytes b = seedInput;
        const int rounds = 1 + static_cast<int>(pick(4));
        for (int r = 0; r < rounds; ++r) step(b, corpus);
        if (b.size() > _maxLen) b.resize(_maxLen);
        return b;
    }

private:
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(_rng); }

    void step(Bytes& b, const std::vector<Bytes>& corpus) {
        const std::size_t at = pick(b.size() + 1);
        switch (pick(9)) {
            case 0:  // flip a bit
                if (!b.empty()) b[pick(b.size())] ^= static_cast<char>(1u << pick(8));
                break;
            case 1:  // set a byte
                if (!b.empty()) b[pick(b.size())] = static_cast<char>(pick(256));
                break;
            case 2:  // insert random bytes
                for (std::size_t n = 1 + pick(8); n > 0; --n) b.insert(b.begin() + static_cast<long>(at), static_cast<char>(pick(256)));
                break;
            case 3:  // erase a range
                if (!b.empty()) b.erase(pick(b.size()), 1 + pick(std::min<std::size_t>(b.size(), 32)));
                break;
            case 4:  // insert a token
                b.insert(at, kTokens[pick(kTokens.size())]);
                break;
            case 5: {  // repeat a token many times (deep nesting, long numbers)
                const std::string& t = kTokens[pick(kTokens.size())];
                const std::size_t times = 1 + pick(pick(2) ? 100 : 5000);
                Bytes run;
                for (std::size_t i = 0; i < times && run.size() < _maxLen; ++i) run += t;
                b.insert(at, run);
                break;
            }
            case 6:  // duplicate a range
                if (!b.empty()) {
                    const std::size_t from = pick(b.size());
                    const std::size_t len = 1 + pick(std::min<std::size_t>(b.size() - from, 64));
                    b.insert(at, b.substr(from, len));
                }
                break;
            case 7: {  // splice with another input
                const Bytes& other = corpus[pick(corpus.size())];
                if (!other.empty()) {
                    const std::size_t from = pick(other.size());
                    b = b.substr(0, at) + other.substr(from);
                }
                break;
            }
            default:  // replace a digit run or a byte with an interesting number
                if (!b.empty()) {
                    static const char* numbers[] = {"0", "-1", "1e10000", "1e-10000", "0.000000000000000000001",
                                                    "123456789012345678901234567890", "-0", "1.", ".5", "1e"};
                    b.replace(pick(b.size()), 1, numbers[pick(std::size(numbers))]);
                }
                break;
        }
    }

    std::mt19937_64 _rng;
    std::size_t _maxLen;
};

bool option(const char* arg, const char* name, long long& value) {
    const std::size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    value = std::atoll(arg + n + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long long runs = 10000, seed = 1, maxLen = 1 << 20, timeoutMs = 1000;
    std::string artifact = "crash-input";
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (option(a, "-runs", runs) || option(a, "-seed", seed) || option(a, "-max_len", maxLen) ||
            option(a, "-timeout_ms", timeoutMs)) {
            continue;
        }
        if (std::strncmp(a, "-artifact=", 10) == 0) {
            artifact = a + 10;
            continue;
        }
        const std::filesystem::path p(a);
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::recursive_directory_iterator(p, ec)) {
                if (e.is_regular_file()) files.push_back(e.path());
            }
            std::sort(files.begin(), files.end());  // the same order on every machine
            for (const auto& f : files) {
                Bytes b;
                if (readFile(f, b)) corpus.push_back(std::move(b));
            }
        } else {
            Bytes b;
            if (!readFile(p, b)) {
                std::cerr << "cannot read " << a << "\n";
                return 2;
            }
            corpus.push_back(std::move(b));
        }
    }
    if (corpus.empty()) corpus.emplace_back();

    Mutator mutator(static_cast<unsigned>(seed), static_cast<std::size_t>(std::max(1LL, maxLen)));
    long long slow = 0;
    double slowestMs = 0;
    const auto started = std::chrono::steady_clock::now();
    for (long long i = 0; i < runs; ++i) {
        // The seeds themselves first, then mutations of them.
        const Bytes input = i < static_cast<long long>(corpus.size())
                                ? corpus[static_cast<std::size_t>(i)]
                                : mutator.mutate(corpus[static_cast<std::size_t>(i) % corpus.size()], corpus);
        {
            std::ofstream out(artifact, std::ios::binary | std::ios::trunc);
            out.write(input.data(), static_cast<std::streamsize>(input.size()));
        }
        const auto t0 = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        slowestMs = std::max(slowestMs, ms);
        if (ms > static_cast<double>(timeoutMs)) {
            ++slow;
            const std::string keep = artifact + ".slow-" + std::to_string(i);
            std::filesystem::copy_file(artifact, keep, std::filesystem::copy_options::overwrite_existing);
            std::cerr << "input " << i << " took " << ms << " ms (kept as " << keep << ")\n";
        }
    }
    std::remove(artifact.c_str());
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "inputs: " << runs << ", seeds: " << corpus.size() << ", slowest input: " << slowestMs
              << " ms, over " << timeoutMs << " ms: " << slow << ", total: " << total << " s\n";
    return slow == 0 ? 0 : 1;
}
