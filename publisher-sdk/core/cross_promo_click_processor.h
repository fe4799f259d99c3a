#pragma once
// ICrossPromoClickProcessor: told by the cross-promotion ads when the player taps a cross-promotion ad
// (bound by an adapter that attributes the click; none bound means nothing more happens).
#include "engine/core/type.h"
#include "publisher-sdk/core/ad_types.h"

namespace QuenloSDK::Module::Core {

class ICrossPromoClickProcessor {
    ENGINE_INTERFACE(ICrossPromoClickProcessor, "QuenloSDK.Module.Core.ICrossPromoClickProcessor",
                     "QuenloSDK.Module.Core")

public:
    virtual ~ICrossPromoClickProcessor() = default;
    virtual void OnClick(const ::QuenloSDK::Module::Advertising::ICrossPromoAdActionParams& adData) = 0;
};

}  // namespace QuenloSDK::Module::Core
