// Reading and writing sound files (WAV and OGG Vorbis; whatever the decoder recognises is read).
// The asset manager registers LoadAudioClip as the loader for clip paths.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// Decodes a whole file into a clip named after the file's stem ("sounds/door_open.wav" -> "door_open").
// On failure returns null and sets `error` to one line naming the file and the reason; never throws.
// (libsndfile 1.2.0 leaks about 6 KB when it rejects a malformed OGG file; harmless for the odd
// damaged asset.)
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path, std::string& error);

// The same from bytes already in memory (an archive entry, an Android asset). `name` names the clip
// and appears in errors.
std::shared_ptr<AudioClip> LoadAudioClipFromMemory(std::span<const std::byte> bytes, const std::string& name,
                                                   std::string& error);

// A streamed clip over an encoded file kept in memory (the music themes): only the header is read
// here; each reader decodes its own way through `bytes`. `name` names the clip and appears in
// errors (a file that is no sound, an unsupported shape, an unknown length).
std::shared_ptr<AudioClip> OpenStreamedAudioClip(std::shared_ptr<const std::string> bytes, const std::string& name,
                                                 std::string& error);

// Writes 16-bit PCM WAV for a ".wav" path and Vorbis for ".ogg" (quality about 0.5); a streamed clip
// cannot be written. False and `error`
// on failure; a failed write leaves no file behind.
bool SaveAudioClip(const AudioClip& clip, const std::string& path, std::string& error);

}  // namespace engine
