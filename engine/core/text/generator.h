#pragma once
// A lazy sequence written as a coroutine: nothing runs until the first begin(), and each step
// runs the body to its next co_yield. Move-only. An exception in the body reaches the consumer
// at the step that raised it.
#include <coroutine>
#include <exception>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class Generator {
public:
    using value_type = std::remove_cvref_t<T>;

    struct promise_type {
        const value_type* current = nullptr;
        std::exception_ptr error;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // The yielded object lives until the body resumes, so pointing at it is enough.
        std::suspend_always yield_value(const value_type& value) noexcept {
            current = &value;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
        // Generators only yield; awaiting inside one is a mistake.
        template <class U>
        std::suspend_never await_transform(U&&) = delete;
    };

    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Generator::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        reference operator*() const { return *_handle.promise().current; }
        pointer operator->() const { return _handle.promise().current; }
        iterator& operator++() {
            Advance(_handle);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_handle || _handle.done(); }

    private:
        friend class Generator;
        explicit iterator(Handle h) : _handle(h) {}
        Handle _handle;
    };

    Generator() = default;
    Generator(Generator&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Starts the body on the first call; later calls continue where the sequence stands.
    iterator begin() {
        if (_handle && !_started) {
            _started = true;
            Advance(_handle);
        }
        return iterator(_handle);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    explicit Generator(Handle h) : _handle(h) {}

    static void Advance(Handle h) {
        h.resume();
        if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, {}));
    }
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
    bool _started = false;
};

}  // namespace Engine
