#pragma once
// NestedAsset: a configuration asset that may live inside a parent asset; the editor keeps the name
// it is shown under. NestedAssetParentBase / NestedAssetParent<T>: parents holding such children, and
// the attributes that describe how tools present them (plain data at run time).
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"

namespace Tarnwick::Saving::Runtime {

class NestedAsset : public ::Engine::ConfigAsset {
    ENGINE_TYPE(NestedAsset, ::Engine::ConfigAsset, "Tarnwick.Saving.Runtime.NestedAsset",
                "Tarnwick.Saving.Runtime")

public:
    const std::string& selfName() const { return _editorName; }

protected:
    std::string _editorName;
};

// Names the list field that holds a parent's nested children.
struct NestedAssetParentAttribute {
    std::string childsPropertyName;
};

struct NestedAssetParentSettingsAttribute {
    bool allowExport = false;
    bool allowImport = false;
    std::vector<std::type_index> excludeChildTypes;
    char nameSeparator = '.';
    bool drawHeader = true;
    bool childsListExpandable = false;
    bool useReorerableList = true;
    bool draggable = false;

    NestedAssetParentSettingsAttribute() = default;
    NestedAssetParentSettingsAttribute(bool allowExport_, bool allowImport_,
                                       std::vector<std::type_index> excluded = {})
        : allowExport(allowExport_), allowImport(allowImport_), excludeChildTypes(std::move(excluded)) {}
};

class NestedAssetParentBase : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(NestedAssetParentBase, ::Engine::ConfigAsset,
                      "Tarnwick.Saving.Runtime.NestedAssetParentBase", "Tarnwick.Saving.Runtime")

public:
    static constexpr char DEFAULT_NAME_SEPARATOR = '.';
};

template <class T>
class NestedAssetParent : public NestedAssetParentBase {
public:
    const std::vector<::Engine::Ref<T>>& Childs() const { return _childs; }

protected:
    std::vector<::Engine::Ref<T>> _childs;
};

}  // namespace Tarnwick::Saving::Runtime
