// NrbfBench: read and write speed of the save-file codec on late-game tables of several
// sizes, beside a checksum over the same bytes, and the memory one read or write takes.
// `nrbf_bench --write-fixtures DIR` writes the tables instead, so the standard .NET
// serializer can be timed on the very same files (see bench/compare).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// Peak bytes held at once while f runs, above what was held before it. It runs on a thread
// of its own, so the codec's per-thread tables are counted as a first read or save makes
// them; the calling thread waits, so the counts are never touched by two threads at once.
template <class F>
std::size_t PeakDuring(F&& f) {
    auto& c = Counts();
    const std::size_t before = c.live;
    c.peak = before;
    std::thread(std::forward<F>(f)).join();
    return c.peak - before;
}

// ---------------------------------------------------------------- the tables

// The files, made once per size. A map's nodes stay put, so references to them last.
const std::vector<std::uint8_t>& ReleasesFile(int rows) {
    static std::map<int, std::vector<std::uint8_t>> files;
    auto it = files.find(rows);
    if (it == files.end()) it = files.emplace(rows, nrbf::EncodeArray(fixtures::Releases(rows))).first;
    return it->second;
}

const std::vector<std::uint8_t>& DraftsFile(int rows) {
    static std::map<int, std::vector<std::uint8_t>> files;
    auto it = files.find(rows);
    if (it == files.end()) it = files.emplace(rows, nrbf::EncodeList(fixtures::Drafts(rows))).first;
    return it->second;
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
    const std::size_t peak = PeakDuring([&] { size = encode(table).size(); });
    for (auto _ : state) {
        auto bytes = encode(table);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(size);
}

// The floor a codec is held to: one pass over the same bytes that does next to nothing.
std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint32_t h = 2166136261u;
    for (const std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
    return h;
}

void Checksum(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) benchmark::DoNotOptimize(Fnv1a(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

int Rows(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void ReadReleases(benchmark::State& state) {
    Read(state, ReleasesFile(Rows(state)), [](auto b) { return nrbf::DecodeArray<SongReleased>(b); });
}

void WriteReleases(benchmark::State& state) {
    const auto table = nrbf::DecodeArray<SongReleased>(ReleasesFile(Rows(state)));
    Write(state, table, [](const auto& t) { return nrbf::EncodeArray(t); });
}

void Fnv1aReleases(benchmark::State& state) { Checksum(state, ReleasesFile(Rows(state))); }

void ReadDrafts(benchmark::State& state) {
    Read(state, DraftsFile(Rows(state)), [](auto b) { return nrbf::DecodeList<SongData>(b); });
}

void WriteDrafts(benchmark::State& state) {
    const auto list = nrbf::DecodeList<SongData>(DraftsFile(Rows(state)));
    Write(state, list, [](const auto& l) { return nrbf::EncodeList(l); });
}

void Fnv1aDrafts(benchmark::State& state) { Checksum(state, DraftsFile(Rows(state))); }

void ReleaseRows(benchmark::internal::Benchmark* b) {
    for (const int rows : fixtures::kReleaseRows) b->Arg(rows);
    b->ArgName("rows")->Unit(benchmark::kMicrosecond);
}

void DraftRows(benchmark::internal::Benchmark* b) { b->Arg(fixtures::kDraftRows)->ArgName("rows")->Unit(benchmark::kMicrosecond); }

BENCHMARK(ReadReleases)->Apply(ReleaseRows);
BENCHMARK(WriteReleases)->Apply(ReleaseRows);
BENCHMARK(Fnv1aReleases)->Apply(ReleaseRows);
BENCHMARK(ReadDrafts)->Apply(DraftRows);
BENCHMARK(WriteDrafts)->Apply(DraftRows);
BENCHMARK(Fnv1aDrafts)->Apply(DraftRows);

// Files named as the benchmarks name their tables: releases-2000.dat for ReadReleases/rows:2000.
int WriteFixtures(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>> files;
    for (const int rows : fixtures::kReleaseRows) files.emplace_back("releases-" + std::to_string(rows), &ReleasesFile(rows));
    files.emplace_back("drafts-" + std::to_string(fixtures::kDraftRows), &DraftsFile(fixtures::kDraftRows));
    for (const auto& [name, bytes] : files) {
        const auto path = dir / (name + ".dat");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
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
