/*
 * Caches the rigid body in Awake and swaps the shown model, resetting a custom one to the anchor's
 * origin.
 */
#include "game/rope/anchor_point.h"

namespace Game::Scripts::Runtime::Ropes {

void AnchorPoint::Describe(::Engine::TypeBuilder<AnchorPoint>& t) {
    t.Field("_model", &AnchorPoint::_model).SerializeField();
    t.Field("_customModel", &AnchorPoint::_customModel).SerializeField();
}

void AnchorPoint::Awake() {
    _rigidbody = GetComponent<::Engine::Rigidbody>();
}

::Engine::Ref<::Engine::GameObject> AnchorPoint::DisplayModel() const {
    if (_customModel) return _customModel;
    return _model ? _model->gameObject() : ::Engine::Ref<::Engine::GameObject>();
}

void AnchorPoint::SetCustomModel(const ::Engine::Ref<::Engine::GameObject>& model) {
    // Setting the same model again must not destroy it, since it is placed and stored again below.
    if (_customModel && _customModel != model) ::Engine::Object::Destroy(_customModel);
    if (model) {
        model->transform()->SetParent(transform(), true);
        model->transform()->set_localPosition(::Engine::Vector3::zero());
        model->transform()->set_localRotation(::Engine::Quaternion::identity());
    }
    _customModel = model;
    // An empty model also gets here and brings the default model back.
    if (_model) _model->gameObject()->SetActive(!_customModel);
}

}  // namespace Game::Scripts::Runtime::Ropes
