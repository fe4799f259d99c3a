/*
 * Turns a creative's ContentPath into an AdContent that the caller receives through a callback.
 * The path's prefix gives a source type number, and ContentProviderManager maps that number to the
 * provider that can read the path. The resource, file and atlas providers fetch a description text
 * within the call and share one parsing step, while the web provider builds its result from
 * scripted settings. Whatever the source, the callback runs from a routine on a later frame, so a
 * caller can finish its own bookkeeping after Load returns.
 */
#include "publisher-sdk/advertising/cross_promo_content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;

int ContentSourceTypeOf(const std::string& path) {
    if (path.rfind("file://", 0) == 0) return 1;
    if (path.rfind("https://", 0) == 0) return 2;
    if (path.rfind("atlas://", 0) == 0) return 3;
    return 0;
}

namespace {

// Answers on a later frame, after `seconds` of real time.
::Engine::RoutineHandle AnswerLater(float seconds, std::function<void()> answer) {
    // The lambda captures nothing and takes its data as parameters, because parameters are kept in
    // the coroutine's own frame. Captures would live in the lambda object, which is gone once this
    // function returns, while the routine is still waiting.
    auto routine = [](float seconds, std::function<void()> answer) -> ::Engine::Routine {
        co_await ::Engine::NextFrame{};
        if (seconds > 0) co_await ::Engine::WaitForSecondsRealtime{seconds};
        answer();
    };
    return ::Engine::RoutineScheduler::StartDetached(routine(seconds, std::move(answer)));
}

// Parses at once but reports later. `missing` is the error when there is no text; when the text
// exists but is not a JSON object, ReadContentDescription overwrites it with "unreadable content".
// The routine's handle is dropped here, so the providers using this function cannot cancel an
// answer.
void Answer(const PromotionModel& item, const std::optional<std::string>& text, const std::string& missing,
            ContentCallback done) {
    AdContent content;
    content.Item = item;
    content.SourceType = ContentSourceTypeOf(item.ContentPath);
    std::string error = missing;
    const bool ok = text && ReadContentDescription(*text, content, error);
    AnswerLater(0, [done = std::move(done), content, error, ok] {
        if (ok)
            done(content, "");
        else
            done(std::nullopt, error);
    });
}

// Gives 0 for an absent key and for a value of another type, so "width": "320" reads as 0 and is
// not reported as an error.
double NumberOf(const Core::JsonValue::Object& object, const char* key) {
    const Core::JsonValue* value = object.Find(key);
    if (!value) return 0;
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            // bool is an arithmetic type in C++, so it is excluded by name; otherwise true would
            // read as 1.
            if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
                return static_cast<double>(v);
            else
                return 0;
        },
        value->value);
}

}  // namespace

// Only text that is not a JSON object fails, and `content` is then left untouched. Missing numbers
// become 0: {"width": 320, "height": 50} succeeds with Duration 0.
bool ReadContentDescription(const std::string& text, AdContent& content, std::string& error) {
    auto root = Core::JsonUtility::Deserialize(text);
    const auto* object = root ? root->AsObject() : nullptr;
    if (!object) {
        error = "unreadable content";
        return false;
    }
    content.Width = static_cast<float>(NumberOf(*object, "width"));
    content.Height = static_cast<float>(NumberOf(*object, "height"));
    content.Duration = static_cast<float>(NumberOf(*object, "duration"));
    // An "error" entry still counts as a successful load; it travels in PlayError to whoever plays
    // the content.
    if (const auto* e = object->Find("error"); e && e->Is<std::string>())
        content.PlayError = e->As<std::string>();
    return true;
}

void ResourcesContentProvider::Load(const PromotionModel& item, ContentCallback done) {
    std::optional<std::string> text;
    if (auto asset = ::Engine::Resources::Load<::Engine::TextAsset>(item.ContentPath))
        text = asset->text();
    else
        Core::Quenlo::Logger()->LogInfo(
            "[CrossPromo] ResourcesContentProvider: Resource not found at path: " + item.ContentPath);
    Answer(item, text, "resource not found", std::move(done));
}

void FileContentProvider::Load(const PromotionModel& item, ContentCallback done) {
    std::optional<std::string> text;
    std::ifstream in(item.ContentPath.substr(std::string_view("file://").size()), std::ios::binary);
    if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        text = bytes.str();
    }
    Answer(item, text, "file not found", std::move(done));
}

void AtlasContentProvider::Load(const PromotionModel& item, ContentCallback done) {
    const std::string rest = item.ContentPath.substr(std::string_view("atlas://").size());
    const auto slash = rest.rfind('/');
    std::optional<std::string> text;
    if (slash != std::string::npos)
        if (auto atlas = ::Engine::Resources::Load<::Engine::TextAsset>(rest.substr(0, slash))) {
            auto root = Core::JsonUtility::Deserialize(atlas->text());
            const auto* object = root ? root->AsObject() : nullptr;
            const auto* regions = object ? object->Find("regions") : nullptr;
            const auto* region =
                regions && regions->AsObject() ? regions->AsObject()->Find(rest.substr(slash + 1)) : nullptr;
            // The region is written back to text so that it goes through the same parsing as the
            // other sources.
            if (region && region->AsObject()) text = Core::JsonUtility::Serialize(*region);
        }
    Answer(item, text, "atlas region not found", std::move(done));
}

void LocalCrossPromoContentSettings::Describe(::Engine::TypeBuilder<LocalCrossPromoContentSettings>& t) {
    t.Field("_delay", &LocalCrossPromoContentSettings::_delay).SerializeField();
    t.Field("_width", &LocalCrossPromoContentSettings::_width).SerializeField();
    t.Field("_height", &LocalCrossPromoContentSettings::_height).SerializeField();
    t.Field("_duration", &LocalCrossPromoContentSettings::_duration).SerializeField();
    t.Field("_failingPaths", &LocalCrossPromoContentSettings::_failingPaths).SerializeField();
    t.Field("_hangingPaths", &LocalCrossPromoContentSettings::_hangingPaths).SerializeField();
}

WebContentProvider::WebContentProvider(::Engine::Ref<LocalCrossPromoContentSettings> settings)
    : _script(settings ? std::move(settings) : LocalCrossPromoContentSettings::Instance()) {}

// Stops the answers still waiting, so their callbacks do not run after the provider is destroyed.
WebContentProvider::~WebContentProvider() {
    for (auto& handle : _pending) ::Engine::RoutineScheduler::Stop(handle);
}

void WebContentProvider::Load(const PromotionModel& item, ContentCallback done) {
    auto listed = [&item](const std::vector<std::string>& paths) {
        return std::find(paths.begin(), paths.end(), item.ContentPath) != paths.end();
    };
    // `done` is dropped without being called, so a caller needs a timeout of its own to get past
    // such a path.
    if (listed(_script->_hangingPaths)) return;  // never answers
    // The script is read now and copied into the answer; changing it later affects only later
    // loads.
    AdContent content;
    content.Item = item;
    content.SourceType = 2;
    content.Width = _script->_width;
    content.Height = _script->_height;
    content.Duration = _script->_duration;
    const bool fails = listed(_script->_failingPaths);
    // Finished handles are removed on each load, which keeps the list from growing for as long as
    // the provider lives.
    std::erase_if(_pending, [](const ::Engine::RoutineHandle& h) { return !h.IsRunning(); });
    _pending.push_back(AnswerLater(_script->_delay, [done = std::move(done), content, fails] {
        if (fails)
            done(std::nullopt, DownloadFailedMessage);
        else
            done(content, "");
    }));
}

ContentProviderManager::ContentProviderManager() {
    _providers[0] = std::make_shared<ResourcesContentProvider>();
    _providers[1] = std::make_shared<FileContentProvider>();
    _providers[2] = std::make_shared<WebContentProvider>();
    _providers[3] = std::make_shared<AtlasContentProvider>();
}

// The pointer is borrowed: the manager keeps ownership, and replacing that provider through
// SetProvider may destroy it. An unregistered source type gives null.
IContentProvider* ContentProviderManager::ProviderFor(int sourceType) const {
    auto it = _providers.find(sourceType);
    return it == _providers.end() ? nullptr : it->second.get();
}

// Adds or replaces the entry. If the manager held the last reference to a web provider, replacing
// it also cancels that provider's pending answers.
void ContentProviderManager::SetProvider(int sourceType, std::shared_ptr<IContentProvider> provider) {
    _providers[sourceType] = std::move(provider);
}

}  // namespace QuenloSDK::Module::Advertising
