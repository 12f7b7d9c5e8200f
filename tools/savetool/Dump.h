// Dump: the savetool commands as a library the tests call in-process: a save table shown as
// JSON, and a table decoded and encoded again.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/nrbf/Graph.h"

namespace savetool {

// The shortest text that reads back as the same value (std::to_chars); NaN and the
// infinities, which JSON has no numbers for, as "NaN", "Infinity" and "-Infinity".
std::string FormatSingle(float value);
std::string FormatDouble(double value);

// A hostile file can share one object so often, or chain objects so deep, that showing
// every object where it is met would never end; the dump stops at these bounds instead.
struct DumpLimits {
    std::uint32_t maxDepth = 512;
    // JSON values in all; 0 means twice the reader's element budget for the graph's file.
    std::uint64_t maxValues = 0;
};

// The graph as JSON: a record as an object with "$class" and its members as recorded, an
// array as an array (runs of nulls expanded), a text as a string, numbers exact (a float is
// held as the double nearest its own shortest text, so ToText shows that text), a date as
// "yyyy-MM-ddTHH:mm:ss.fffffff", a char as a one-character string, a decimal as its text and
// a time span as its ticks. Throws nrbf::FormatError when a bound of `limits` is passed.
nlohmann::ordered_json ToJson(const nrbf::Graph& graph, const DumpLimits& limits = {});

// JSON text with a 2-space indent and a final newline; numbers in their shortest form.
std::string ToText(const nlohmann::ordered_json& json);

// Runs one command line (without the program name) and returns the exit status: 0 done,
// 1 a damaged or unreadable file (one line on `err`), 2 wrong usage.
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace savetool
