// The compositor's store of rasterised drawings and glowing groups as SDL
// textures, least recently used first out once over a byte budget. An entry
// remembers where its image sits in the drawing's own coordinates and at what
// scale it was drawn, so one texture serves every frame until the on-screen
// scale moves to another bucket. Only the compositor includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "runtime/geometry.h"

namespace lk {

struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null: the drawing shows nothing at this scale
    int width = 0, height = 0;
    Point origin;                    // drawing point at the texture's top-left corner
    double kx = 1, ky = 1;           // texture pixels per drawing unit
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    uint64_t lastScene = 0;
};

template <class Key, class Hash>
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    // The entry for key, marked as used in `frame`, or null.
    CachedTexture* find(const Key& key, uint64_t frame) {
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        lru_.splice(lru_.begin(), lru_, it->second.pos);
        it->second.entry.lastFrame = frame;
        it->second.entry.lastScene = scene_;
        return &it->second.entry;
    }

    // Whether key has an entry, leaving its place in the eviction order as it is.
    bool contains(const Key& key) const { return map_.count(key) != 0; }

    CachedTexture& insert(Key key, CachedTexture entry, uint64_t frame) {
        entry.lastFrame = frame;
        entry.lastScene = scene_;
        bytes_ += entry.bytes;
        lru_.push_front(key);
        auto [it, fresh] = map_.emplace(std::move(key), Slot{entry, lru_.begin()});
        if (!fresh) {  // never expected: callers insert after a failed find
            lru_.pop_front();
            bytes_ -= entry.bytes;
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        }
        return it->second.entry;
    }

    // Evicts the least recently used entries until the cache fits `budget`;
    // what was drawn this frame stays even when that overshoots.
    void trim(size_t budget, uint64_t frame) {
        while (bytes_ > budget && !lru_.empty()) {
            auto it = map_.find(lru_.back());
            if (it->second.entry.lastFrame == frame) break;
            release(it->second.entry);
            map_.erase(it);
            lru_.pop_back();
        }
    }

    // Entries found or inserted from now on are marked as used in `scene`.
    void setScene(uint64_t scene) { scene_ = scene; }
    // Evicts every entry last used in a scene before `scene`.
    void dropScenesBefore(uint64_t scene) {
        for (auto it = map_.begin(); it != map_.end();) {
            if (it->second.entry.lastScene >= scene) {
                ++it;
                continue;
            }
            release(it->second.entry);
            lru_.erase(it->second.pos);
            it = map_.erase(it);
        }
    }

    void clear() {
        for (auto& [key, slot] : map_) release(slot.entry);
        map_.clear();
        lru_.clear();
        bytes_ = 0;
    }

    size_t bytes() const { return bytes_; }

private:
    struct Slot {
        CachedTexture entry;
        typename std::list<Key>::iterator pos;
    };
    void release(CachedTexture& e) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        bytes_ -= e.bytes;
    }
    uint64_t scene_ = 0;
    std::list<Key> lru_;  // front: most recently used
    std::unordered_map<Key, Slot, Hash> map_;
    size_t bytes_ = 0;
};

}  // namespace lk
