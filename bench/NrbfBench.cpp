// NrbfBench: read and write speed of the save-file codec on late-game tables, and the
// memory one read takes. `nrbf_bench --write-fixtures DIR` writes the tables instead, so
// the standard .NET serializer can be timed on the very same files (see bench/compare).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "Fixtures.h"
#include "platform/nrbf/Schema.h"

// ---------------------------------------------------------------- allocation counts

namespace {

// operator new has no context to pass, so the counts live here, in the one place. The
// benchmarks run on one thread; plain counters keep the counting out of the timings.
struct Allocations {
    std::size_t live = 0;
    std::size_t peak = 0;
};

Allocations& Counts() {
    static Allocations counts;
    return counts;
}

// Each block carries its size in front, so frees are counted whether sized or not.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t n) {
    auto* p = static_cast<unsigned char*>(std::malloc(n + kHeader));
    if (!p) return nullptr;
    std::memcpy(p, &n, sizeof n);
    auto& c = Counts();
    c.live += n;
    if (c.live > c.peak) c.peak = c.live;
    return p + kHeader;
}

void Free(void* q) noexcept {
    if (!q) return;
    auto* p = static_cast<unsigned char*>(q) - kHeader;
    std::size_t n;
    std::memcpy(&n, p, sizeof n);
    Counts().live -= n;
    std::free(p);
}

void* AllocateOrThrow(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

namespace {

// Peak bytes held at once while f runs, above what was held before it.
template <class F>
std::size_t PeakDuring(F&& f) {
    auto& c = Counts();
    const std::size_t before = c.live;
    c.peak = before;
    f();
    return c.peak - before;
}

// ---------------------------------------------------------------- the tables

const std::vector<std::uint8_t>& ReleasesFile() {
    static const auto bytes = nrbf::EncodeArray(fixtures::Releases());
    return bytes;
}

const std::vector<std::uint8_t>& DraftsFile() {
    static const auto bytes = nrbf::EncodeList(fixtures::Drafts());
    return bytes;
}

template <class Decode>
void Read(benchmark::State& state, const std::vector<std::uint8_t>& file, Decode decode) {
    const std::span<const std::uint8_t> bytes(file);
    const std::size_t peak = PeakDuring([&] { benchmark::DoNotOptimize(decode(bytes)); });
    for (auto _ : state) benchmark::DoNotOptimize(decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(file.size());
}

template <class Table, class Encode>
void Write(benchmark::State& state, const Table& table, Encode encode) {
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = encode(table);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}

void ReadReleases(benchmark::State& state) {
    Read(state, ReleasesFile(), [](auto b) { return nrbf::DecodeArray<SongReleased>(b); });
}

void WriteReleases(benchmark::State& state) {
    const auto table = nrbf::DecodeArray<SongReleased>(ReleasesFile());
    Write(state, table, [](const auto& t) { return nrbf::EncodeArray(t); });
}

void ReadDrafts(benchmark::State& state) {
    Read(state, DraftsFile(), [](auto b) { return nrbf::DecodeList<SongData>(b); });
}

void WriteDrafts(benchmark::State& state) {
    const auto list = nrbf::DecodeList<SongData>(DraftsFile());
    Write(state, list, [](const auto& l) { return nrbf::EncodeList(l); });
}

BENCHMARK(ReadReleases)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteReleases)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadDrafts)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteDrafts)->Unit(benchmark::kMicrosecond);

int WriteFixtures(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& [name, bytes] : {std::pair{"releases.dat", &ReleasesFile()}, std::pair{"drafts.dat", &DraftsFile()}}) {
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-fixtures") == 0) return WriteFixtures(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
