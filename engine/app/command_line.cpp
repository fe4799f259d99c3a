/*
 * Turns the argument list into AppOptions or the text of the first error. A table maps each option
 * name to a setter; ParseCommandLine splits off the name, decides whether a value belongs to it
 * and hands that value to the setter to convert and store. Setters report failure by returning
 * text, and an empty string means success. FramesToRun afterwards reduces the two ways of limiting
 * a run to one frame count.
 */
#include "engine/app/command_line.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace Engine {
namespace {

// Accepts the text only if the whole of it is a number that fits T. from_chars stops at the first
// character it cannot use, so "3.5" read as an int yields 3 with the end pointer short of the end,
// and is refused. A value too large for T is refused through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

using Setter = std::function<std::string(AppOptions&, const std::string&)>;  // error text or ""
using BareSetter = std::function<std::string(AppOptions&)>;

// A flag has takesValue false, and its set is called with an empty string. An optional value needs
// takesValue true and bare filled in.
struct Option {
    bool takesValue;
    Setter set;
    // Set for an option whose value is optional: it is then given as "--name=value" only, and
    // "--name" alone runs this.
    BareSetter bare = {};
};

// Built on the first call and kept for the life of the program, so iterators into it stay valid
// while parsing. A new option needs an entry here and a line in UsageText.
const std::map<std::string, Option>& Options() {
    static const std::map<std::string, Option> options = {
        {"--content",
         {true,
          [](AppOptions& o, const std::string& v) {
              // Stored before the check, so after an error the options may be partly filled;
              // callers must look at ok() first.
              o.contentDir = v;
              return v.empty() ? std::string("--content needs a folder") : std::string();
          }}},
        {"--data-dir",
         {true,
          [](AppOptions& o, const std::string& v) {
              o.dataDir = v;
              return v.empty() ? std::string("--data-dir needs a folder") : std::string();
          }}},
        {"--frames",
         {true,
          [](AppOptions& o, const std::string& v) {
              int n = 0;
              if (!ParseNumber(v, n) || n < 0) return "--frames needs a whole number >= 0, not '" + v + "'";
              o.frames = n;
              return std::string();
          }}},
        {"--seconds",
         {true,
          [](AppOptions& o, const std::string& v) {
              double s = 0;
              // from_chars reads "inf" and "nan" as doubles, and nan < 0 is false, so the sign
              // test alone would let nan through.
              if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
                  return "--seconds needs a number >= 0, not '" + v + "'";
              o.seconds = s;
              return std::string();
          }}},
        {"--dt",
         {true,
          [](AppOptions& o, const std::string& v) {
              double dt = 0;
              // Zero is refused as well, because FramesToRun divides by dt.
              if (!ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0)
                  return "--dt needs a number > 0, not '" + v + "'";
              o.dt = dt;
              return std::string();
          }}},
        {"--realtime",
         {false,
          [](AppOptions& o, const std::string&) {
              o.realtime = true;
              return std::string();
          }}},
        {"--seed",
         {true,
          [](AppOptions& o, const std::string& v) {
              int seed = 0;
              if (!ParseNumber(v, seed)) return "--seed needs a 32-bit whole number, not '" + v + "'";
              o.seed = seed;
              return std::string();
          }}},
        {"--shuffle-run-on-load",
         {true,
          [](AppOptions& o, const std::string& v) {
              // The unsigned type sets the range: 4294967295 fits, while 4294967296 and -1 are
              // refused by ParseNumber.
              std::uint32_t seed = 0;
              if (!ParseNumber(v, seed))
                  return "--shuffle-run-on-load needs an unsigned 32-bit seed, not '" + v + "'";
              o.shuffleRunOnLoad = true;
              o.shuffleRunOnLoadSeed = seed;
              return std::string();
          },
          [](AppOptions& o) {
              // The seed stays empty, which tells RunGameMain to draw a random one.
              o.shuffleRunOnLoad = true;
              return std::string();
          }}},
        {"--screen",
         {true,
          [](AppOptions& o, const std::string& v) {
              auto x = v.find_first_of("xX");
              int w = 0, h = 0;
              // The npos test must come first: npos + 1 wraps to 0, so "1080" would otherwise be
              // read as both width and height. "10x20x30" fails because "20x30" is not a whole
              // number, and "0x100" is a width of 0, not a hexadecimal number.
              if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                  !ParseNumber(v.substr(x + 1), h) || w <= 0 || h <= 0)
                  return "--screen needs WIDTHxHEIGHT in pixels, not '" + v + "'";
              o.screenWidth = w;
              o.screenHeight = h;
              return std::string();
          }}},
        {"--input",
         {true,
          [](AppOptions& o, const std::string& v) {
              o.inputFile = v;
              return v.empty() ? std::string("--input needs a file") : std::string();
          }}},
        {"--log-level",
         {true,
          [](AppOptions& o, const std::string& v) {
              if (v == "error")
                  o.logLevel = LogType::Error;
              else if (v == "warning")
                  o.logLevel = LogType::Warning;
              else if (v == "log")
                  o.logLevel = LogType::Log;
              else
                  return "--log-level is one of error, warning, log, not '" + v + "'";
              return std::string();
          }}},
        {"--help",
         {false,
          [](AppOptions& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
    };
    return options;
}

}  // namespace

// Parsing refuses frames together with seconds, but options filled in directly may hold both;
// frames then wins.
std::optional<int> AppOptions::FramesToRun() const {
    if (frames) return frames;
    if (!seconds) return std::nullopt;
    double n = std::ceil(*seconds / dt - 1e-9);  // 1 s at 1/60 is 60 frames, not 61
    // For 0 seconds the ceiling of -1e-9 is a negative zero, which ends here as 0 frames.
    if (n <= 0) return 0;
    // Converting a double outside the range of int is undefined, so a very long run is capped
    // before the cast.
    return n >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first '=', so a value may contain more of them. "--data-dir=" gives a
        // value that is present but empty, which leaves the complaint to the setter.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        auto it = Options().find(name);
        if (it == Options().end()) {
            result.error = "unknown argument '" + args[i] + "'";
            return result;
        }
        // The name is compared without its value, so "--frames=3" followed by "--frames 4" is a
        // repeat.
        if (!seen.insert(name).second) {
            result.error = name + " given more than once";
            return result;
        }
        const Option& option = it->second;
        if (!option.takesValue && value) {
            result.error = name + " takes no value";
            return result;
        }
        // Must come before the lookup of a following word, because this kind of option also has
        // takesValue set and would otherwise swallow the next argument.
        if (option.bare && !value) {
            if (auto error = option.bare(result.options); !error.empty()) {
                result.error = error;
                return result;
            }
            continue;
        }
        if (option.takesValue && !value) {
            // "--content --frames 3" lost its folder: never take another option as the value.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                result.error = name + " needs a value";
                return result;
            }
            // Moves the loop index past the value, so it is not parsed as an option itself. A
            // single dash is allowed, as in "--seed -7".
            value = args[++i];
        }
        if (auto error = option.set(result.options, value.value_or("")); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (result.options.frames && result.options.seconds)
        result.error = "--frames and --seconds exclude each other";
    return result;
}

// The defaults in this text are written by hand and have to be kept in step with the initialisers
// in AppOptions.
std::string UsageText() {
    return "usage: game [options]\n"
           "  --content DIR        designer content folder (default: content)\n"
           "  --data-dir DIR       persistent data folder (default: $TW_DATA_DIR or the user's data folder)\n"
           "  --frames N           run N frames, then quit\n"
           "  --seconds S          run S simulated seconds, then quit (default: until the game quits)\n"
           "  --dt SECONDS         frame time step (default: 1/60)\n"
           "  --realtime           sleep so frames follow the wall clock\n"
           "  --seed N             seed of the shared random generator\n"
           "  --shuffle-run-on-load[=SEED]\n"
           "                       run start-up entries in a seeded random order within each phase\n"
           "                       (default seed: a random one, printed at boot)\n"
           "  --screen WxH         screen size in pixels\n"
           "  --input FILE         input script to play\n"
           "  --log-level LEVEL    error, warning or log (default: log)\n"
           "  --help               show this text\n";
}

}  // namespace Engine
