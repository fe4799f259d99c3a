// Writing and reading an NRBF graph of 10,000 Entry records with mixed values, at the record level
// and at the typed level (boxed records through the formatter).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/boxed_array.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/save_test_types.h"

namespace {

using namespace Engine;

// Peak resident set size in KiB (VmHWM), or 0 when unknown.
double PeakKiB() {
    // Where this file does not exist the stream fails to open, the loop body never runs and the
    // result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. stod skips the blanks after the label and stops at the unit, so "VmHWM:
        // 20480 kB" gives 20480. The value is a high-water mark for the whole process, so a
        // benchmark also reports peaks reached by those that ran before it.
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0;
}

// Assembles the object table by hand, taking ids from one counter. The root array is 1, the shared
// string is 2, and each entry takes one id for itself, one for its key and, in cases 5 and 6, one
// more for its value. For 10,000 entries that makes 22,502 objects: 2 + 20,000 + 2,500.
NrbfGraph EntryGraph(int count) {
    const std::string saving =
        "Tarnwick.Saving.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string game = "Game.Scripts.Runtime, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // All entries point at this one class description. Its member names, its member types and the
    // values given to each NrbfClass must keep the same order. The value member is typed as Object
    // because its content changes from entry to entry.
    auto entry =
        std::make_shared<NrbfClassInfo>(NrbfClassInfo{"Tarnwick.Saving.Runtime.AdaptableSave+Entry",
                                                      saving,
                                                      {"key", "value"},
                                                      {NrbfMemberType::String(), NrbfMemberType::Object()}});
    // The order Progress, IsOpened, Name is the order in which case 6 lists its values.
    auto item = std::make_shared<NrbfClassInfo>(
        NrbfClassInfo{"Game.Scripts.Runtime.Items.TaggedOpenableItem",
                      game,
                      {"Progress", "IsOpened", "Name"},
                      {NrbfMemberType::Primitive(NrbfPrimitiveType::Single),
                       NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean), NrbfMemberType::String()}});
    NrbfGraph g;
    g.rootId = 1;
    NrbfArray root{NrbfMemberType::Class(entry->name, saving), {}};
    int32_t next = 2;
    // Cases 4 and 6 refer to this id instead of adding a string of their own, which gives 2,500
    // references to one object in a graph of 10,000 entries.
    const int32_t shared = next++;
    g.objects[shared] = NrbfObject{NrbfString{"shared-text"}, false};
    for (int i = 0; i < count; ++i) {
        // Entry objects have negative ids and the others positive ones. The magnitude still comes
        // from the common counter, so no two objects share a number: entry 0 gets -3 with key 4,
        // and entry 1 gets -5 with key 6.
        int32_t e = -(next++);
        int32_t key = next++;
        g.objects[key] = NrbfObject{NrbfString{"key-" + std::to_string(i)}, false};
        NrbfValue value;
        // The kinds of value repeat every eight entries, so each makes up an eighth of the graph.
        // TypedEntries uses the same cases in the same order, and a change to the mix has to be
        // made in both for the two levels to stay comparable.
        switch (i % 8) {
            case 0:
                value = NrbfValue::Of(NrbfPrimitive::Int32(i));
                break;
            case 1:
                value = NrbfValue::Of(NrbfPrimitive::Single(i * 0.5f));
                break;
            case 2:
                // Both outcomes occur: entry 2 gives false and entry 18 gives true.
                value = NrbfValue::Of(NrbfPrimitive::Boolean(i % 3 == 0));
                break;
            case 3:
                value = NrbfValue::Of(NrbfPrimitive::DateTime(639342288000000000 + i, 2));
                break;
            case 4:
                value = NrbfValue::Ref(shared);
                break;
            case 5: {
                int32_t s = next++;
                g.objects[s] = NrbfObject{NrbfString{"value text " + std::to_string(i)}, false};
                value = NrbfValue::Ref(s);
                break;
            }
            case 6: {
                int32_t c = next++;
                g.objects[c] = NrbfObject{
                    NrbfClass{item,
                              {NrbfValue::Of(NrbfPrimitive::Single(0.25f)),
                               NrbfValue::Of(NrbfPrimitive::Boolean(true)), NrbfValue::Ref(shared)}},
                    false};
                value = NrbfValue::Ref(c);
                break;
            }
            default:
                break;  // null
        }
        g.objects[e] = NrbfObject{NrbfClass{entry, {NrbfValue::Ref(key), value}}, true};
        root.elements.push_back(NrbfValue::Ref(e));
    }
    // Stored last because the elements are collected during the loop and then moved out of root,
    // which must not be used afterwards.
    g.objects[1] = NrbfObject{std::move(root), false};
    return g;
}

void BM_NrbfWrite10kEntries(benchmark::State& state) {
    NrbfGraph g = EntryGraph(10000);
    size_t bytes = 0;
    for (auto _ : state) {
        // The output buffer is released at the end of each pass, so freeing it is part of the
        // measured time.
        auto out = NrbfWriter::Write(g);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The same graph is written on every pass, so the last size times the iteration count is the
    // total.
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.counters["peak_rss_kib"] = PeakKiB();
}
BENCHMARK(BM_NrbfWrite10kEntries)->Unit(benchmark::kMillisecond);

void BM_NrbfRead10kEntries(benchmark::State& state) {
    // The temporary graph is gone after this statement, and only the encoded bytes remain while
    // reading is timed.
    auto bytes = NrbfWriter::Write(EntryGraph(10000));
    for (auto _ : state) {
        // The graph is destroyed at the end of each pass, so the time covers building it and
        // tearing it down.
        NrbfGraph g = NrbfReader::Read(bytes);
        benchmark::DoNotOptimize(g.objects.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size() * state.iterations()));
    state.counters["stream_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_rss_kib"] = PeakKiB();
}
BENCHMARK(BM_NrbfRead10kEntries)->Unit(benchmark::kMillisecond);

// The same mix of values as boxed Entry records.
Boxed TypedEntries(int count) {
    // All items from case 6 hold this same pointer, 1,250 of them for 10,000 entries, so the
    // formatter meets one object many times.
    const auto shared = std::make_shared<SaveTest::RuntimeItem>(SaveTest::RuntimeItem{"shared-text"});
    std::vector<SaveTest::Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        Boxed value;
        switch (i % 8) {
            case 0:
                value = Boxed::From(i);
                break;
            case 1:
                value = Boxed::From(i * 0.5f);
                break;
            case 2:
                value = Boxed::From(i % 3 == 0);
                break;
            case 3:
                value = Boxed::From(DateTime(639342288000000000 + i, DateTimeKind::Local));
                break;
            case 4:
                // Boxed anew for each such entry, whereas EntryGraph refers to a single string
                // object here.
                value = Boxed::From("shared-text");
                break;
            case 5:
                value = Boxed::From("value text " + std::to_string(i));
                break;
            case 6:
                value = Boxed::From(std::make_shared<SaveTest::TaggedOpenableItem>(
                    SaveTest::TaggedOpenableItem{0.25f, true, shared}));
                break;
            default:
                break;  // null
        }
        entries.push_back(SaveTest::Entry{"key-" + std::to_string(i), value});
    }
    return BoxedArray::From(entries);
}

void BM_TypedWrite10kEntries(benchmark::State& state) {
    // Both typed benchmarks register the types themselves, so either one can be run alone with a
    // filter.
    SaveTest::RegisterAll();
    BinaryFormatter formatter;
    // Built once outside the loop, so boxing the values is not timed.
    Boxed root = TypedEntries(10000);
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = formatter.Serialize(root);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.counters["peak_rss_kib"] = PeakKiB();
}
BENCHMARK(BM_TypedWrite10kEntries)->Unit(benchmark::kMillisecond);

void BM_TypedRead10kEntries(benchmark::State& state) {
    SaveTest::RegisterAll();
    BinaryFormatter formatter;
    auto bytes = formatter.Serialize(TypedEntries(10000));
    for (auto _ : state) {
        // As at the record level, destroying the result belongs to the measured time.
        Boxed root = formatter.Deserialize(bytes);
        benchmark::DoNotOptimize(root.Pointer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size() * state.iterations()));
    state.counters["stream_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_rss_kib"] = PeakKiB();
}
BENCHMARK(BM_TypedRead10kEntries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
