#pragma once
// MemberSubscription: one handler on an event of a model member, removed by Reset or on destruction.
// It holds the member by handle, so a member destroyed in the meantime is simply left alone.
//   MemberSubscription s(member, [](auto& m) -> auto& { return m.VoidValueChanged(); }, handler);
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace Tarnwick::MVVM::Runtime {

class MemberSubscription {
public:
    MemberSubscription() = default;
    template <class M, class Access, class Handler>
    MemberSubscription(const ::Engine::Ref<M>& member, Access access, Handler handler) {
        M* target = member.Get();
        if (!target) return;
        const auto token = access(*target).Add(std::move(handler));
        _remove = [member, access, token] {
            if (M* m = member.Get()) access(*m).Remove(token);
        };
    }
    MemberSubscription(MemberSubscription&& other) noexcept : _remove(std::move(other._remove)) {
        other._remove = nullptr;
    }
    MemberSubscription& operator=(MemberSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _remove = std::move(other._remove);
            other._remove = nullptr;
        }
        return *this;
    }
    MemberSubscription(const MemberSubscription&) = delete;
    MemberSubscription& operator=(const MemberSubscription&) = delete;
    ~MemberSubscription() { Reset(); }

    void Reset() {
        if (!_remove) return;
        auto remove = std::move(_remove);
        _remove = nullptr;
        remove();
    }
    bool Active() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

}  // namespace Tarnwick::MVVM::Runtime
