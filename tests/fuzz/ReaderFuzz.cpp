// ReaderFuzz: libFuzzer target for the save-file codec. Any input must decode or fail with a
// FormatError that names a byte of the input; a graph that decodes must write, read back and
// write again to the same bytes, and the input cut short must read as truncated; the game's
// typed table decoders must give the same tables from the input and from our rewrite of it,
// and the one-pass read of a table the same as the checked reader's.
// Any other exception escapes, so libFuzzer reports it with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/PlayerProfile.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Schema.h"

namespace {

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "reader_fuzz: %s\n", what.c_str());
    std::abort();
}

// A typed table decoded and written back by our writer (a canonical form that compares NaNs
// and shared texts exactly), or nullopt when the bytes are not such a table.
template <class Decode, class Encode>
std::optional<std::vector<std::uint8_t>> Typed(std::span<const std::uint8_t> bytes, const nrbf::ReadLimits& limits,
                                               Decode decode, Encode encode) {
    try {
        return encode(decode(bytes, limits));
    } catch (const nrbf::FormatError&) {
        return std::nullopt;
    }
}

// A stream that reads, cut anywhere, fails only because it ends too early.
void CheckCut(std::span<const std::uint8_t> cut, const nrbf::ReadLimits& limits) {
    try {
        nrbf::Decode(cut, limits);
    } catch (const nrbf::FormatError& e) {
        if (e.Kind() != nrbf::ErrorKind::Truncated)
            Finding("the input cut after " + std::to_string(cut.size()) + " bytes reads as " + nrbf::ErrorKindName(e.Kind()) +
                    ", not truncated: " + e.what());
        return;
    }
    Finding("the input cut after " + std::to_string(cut.size()) + " bytes still reads");
}

template <class Decode, class Encode>
void CheckTyped(const char* table, std::span<const std::uint8_t> input, std::span<const std::uint8_t> rewritten,
                const nrbf::ReadLimits& limits, Decode decode, Encode encode) {
    const auto fromInput = Typed(input, limits, decode, encode);
    const auto fromRewrite = Typed(rewritten, limits, decode, encode);
    if (fromInput.has_value() != fromRewrite.has_value())
        Finding(std::string(table) + (fromInput ? " reads from the input but not from our rewrite of it"
                                                : " reads from our rewrite but not from the input"));
    if (fromInput && *fromInput != *fromRewrite) Finding(std::string(table) + " differs between the input and our rewrite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    // The one pass over a table as the game writes it reads nothing the checked reader would
    // not, and reads it the same: on any input, damaged or not, the two come to one table.
    const auto encode = [](const Array<SongReleased>& a) { return nrbf::EncodeArray(a); };
    const auto viaDirect = Typed(input, {}, [](std::span<const std::uint8_t> b, const nrbf::ReadLimits& l) {
        return nrbf::DecodeArray<SongReleased>(b, l);
    }, encode);
    const auto viaChecked = Typed(input, {}, [](std::span<const std::uint8_t> b, const nrbf::ReadLimits& l) {
        return nrbf::DecodeArrayChecked<SongReleased>(b, l);
    }, encode);
    if (viaDirect != viaChecked) Finding("the one-pass read of SongReleased[] and the checked reader's differ");
    std::vector<std::uint8_t> written;
    try {
        written = nrbf::Encode(nrbf::Decode(input));
    } catch (const nrbf::FormatError& e) {
        if (e.Offset() > size) Finding("an error names byte " + std::to_string(e.Offset()) + " of " + std::to_string(size) + ": " + e.what());
        return 0;  // the typed decoders start with the same Decode
    }

    // Our rewrite drops unreachable records, so it may be far smaller than the input while
    // holding as many array elements: it must read under the budget the input was given.
    // So must the input cut short, so that only its end can fail it.
    nrbf::ReadLimits limits;
    limits.maxElements = nrbf::ReadLimits{}.ElementBudget(size);
    // Besides the last byte, a cut that moves with the input's bytes, so that the many
    // variants of a valid input the fuzzer tries are cut at many places.
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const std::uint8_t byte : input) hash = (hash ^ byte) * 1099511628211ull;
    CheckCut(input.first(size - 1), limits);
    CheckCut(input.first(static_cast<std::size_t>(hash % size)), limits);
    std::vector<std::uint8_t> again;
    try {
        again = nrbf::Encode(nrbf::Decode(written, limits));
    } catch (const nrbf::FormatError& e) {
        Finding(std::string("our own output does not read back: ") + e.what());
    }
    if (again != written) Finding("a graph read back from our own output writes other bytes");

    CheckTyped(
        "SongReleased[]", input, written, limits,
        [](std::span<const std::uint8_t> b, const nrbf::ReadLimits& l) { return nrbf::DecodeArray<SongReleased>(b, l); },
        [](const Array<SongReleased>& a) { return nrbf::EncodeArray(a); });
    CheckTyped(
        "List<SongData>", input, written, limits,
        [](std::span<const std::uint8_t> b, const nrbf::ReadLimits& l) { return nrbf::DecodeList<SongData>(b, l); },
        [](const List<SongData>& l) { return nrbf::EncodeList(l); });
    CheckTyped(
        "PlayerProfile", input, written, limits,
        [](std::span<const std::uint8_t> b, const nrbf::ReadLimits& l) { return nrbf::DecodeRecord<PlayerProfile>(b, l); },
        [](const PlayerProfile& p) { return nrbf::EncodeRecord(p); });
    return 0;
}
