#pragma once
// Content of cross-promotion creatives: one provider per source type (application resources, local
// files, a packed atlas, the web) loads a creative's picture or video description asynchronously,
// never within the call. A description is a small JSON text: {"width": W, "height": H} and, for a
// video, "duration" (seconds); "error" marks content that cannot be played. The web provider is a
// local stand-in scripted by LocalCrossPromoContentSettings (resource of that name) or by tests:
// answer delay, paths that fail and paths that never answer.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::Advertising {

struct PromotionModel {
    std::string CreativeName, CreativeId, AppName, CampaignName, AndroidAppId, IOSAppId, StoreId;
    std::string ContentType, ContentPath, BackgroundPath, DownloadButtonPath, BackgroundColor;
};

// 0 resources, 1 "file://", 2 "https://", 3 "atlas://".
int ContentSourceTypeOf(const std::string& path);

struct AdContent {
    PromotionModel Item;
    int SourceType = 0;
    float Width = 0;
    float Height = 0;
    float Duration = 0;     // videos: seconds until fully watched
    std::string PlayError;  // not empty: the content cannot be played
    bool IsVideo() const { return Item.ContentType == "VIDEO"; }
};

// error is empty on success.
using ContentCallback = std::function<void(std::optional<AdContent> content, const std::string& error)>;

class IContentProvider {
public:
    virtual ~IContentProvider() = default;
    virtual void Load(const PromotionModel& item, ContentCallback done) = 0;
};

// Parses a description into `content`; false with the reason when it is not one.
bool ReadContentDescription(const std::string& text, AdContent& content, std::string& error);

class ResourcesContentProvider final : public IContentProvider {
public:
    void Load(const PromotionModel& item, ContentCallback done) override;
};

// "file://<path>": a file on the device.
class FileContentProvider final : public IContentProvider {
public:
    void Load(const PromotionModel& item, ContentCallback done) override;
};

// "atlas://<atlas resource>/<region>": the atlas is a text resource {"regions": {name: description}}.
class AtlasContentProvider final : public IContentProvider {
public:
    void Load(const PromotionModel& item, ContentCallback done) override;
};

class LocalCrossPromoContentSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<LocalCrossPromoContentSettings> {
    ENGINE_TYPE(LocalCrossPromoContentSettings,
                ::QuenloSDK::Module::Core::SingletonSettingsAsset<LocalCrossPromoContentSettings>,
                "QuenloSDK.Module.CrossPromo.LocalCrossPromoContentSettings", "QuenloSDK.Module.CrossPromo")

public:
    float _delay = 0.2f;
    float _width = 320;
    float _height = 50;
    float _duration = 0;
    std::vector<std::string> _failingPaths;
    std::vector<std::string> _hangingPaths;
};

// "https://": the download, standing in for the network (answers after the scripted real-time delay).
class WebContentProvider final : public IContentProvider {
public:
    static constexpr const char* DownloadFailedMessage = "download failed";
    // settings none: the resource (or the defaults).
    explicit WebContentProvider(::Engine::Ref<LocalCrossPromoContentSettings> settings = {});
    ~WebContentProvider() override;
    void Load(const PromotionModel& item, ContentCallback done) override;
    LocalCrossPromoContentSettings& Script() { return *_script; }

private:
    ::Engine::Ref<LocalCrossPromoContentSettings> _script;
    std::vector<::Engine::RoutineHandle> _pending;
};

// The provider of each source type.
class ContentProviderManager {
public:
    ContentProviderManager();
    IContentProvider* ProviderFor(int sourceType) const;
    void SetProvider(int sourceType, std::shared_ptr<IContentProvider> provider);

private:
    std::map<int, std::shared_ptr<IContentProvider>> _providers;
};

}  // namespace QuenloSDK::Module::Advertising
