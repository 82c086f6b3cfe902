/*
 * Plays one clip and works out where it stands from the application clock, not from the backend.
 * The constructor registers with the screen and opens the file. PlayClip then lets a sounding clip
 * run on, or starts it from startOffset_ or from 0.
 */
#include "toolkit/sound_player.h"

#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/paths.h"
#include "toolkit/screen.h"

namespace tk {

SoundPlayer::SoundPlayer(Screen& owner, std::string name, std::string fileName)
    : owner_(owner), name_(std::move(name)), fileName_(std::move(fileName)) {
  owner_.AddPlayer(this);
  // Opened with its screen; a file that cannot be opened stops the start.
  std::string error;
  if (!Open(error)) {
    // The destructor does not run when the constructor throws, so the screen's pointer is taken
    // back here.
    owner_.RemovePlayer(this);
    throw StartupError(error);
  }
}

SoundPlayer::~SoundPlayer() { owner_.RemovePlayer(this); }

bool SoundPlayer::Open(std::string& error) {
  clip_ = App().GetBackend().OpenSound(NativePath(fileName_), error);
  return clip_ != nullptr;
}

std::int64_t SoundPlayer::Position() const {
  if (!playing_) return startOffset_;
  return startOffset_ + (App().Now() - startedAt_);
}

bool SoundPlayer::Sounding() const { return playing_ && clip_ && Position() < clip_->DurationMs(); }

void SoundPlayer::PlayClip() {
  if (!clip_) throw Error("No MCI device open");
  Application& app = App();
  const std::string who = owner_.Name() + "." + name_;
  if (Sounding()) {
    app.Trace("play " + who + " playing");
    return;
  }
  // Still playing_ but no longer Sounding means it ran out: a 3000 ms clip started from 0 at 1000
  // has ended at 4000.
  std::int64_t pos = playing_ ? clip_->DurationMs() : startOffset_;
  playing_ = false;
  if (pos >= clip_->DurationMs()) {
    if (!autoRewind_) {
      // Kept at the end, so later calls report ended too until AutoRewind is on.
      startOffset_ = pos;
      app.Trace("play " + who + " ended");
      return;
    }
    pos = 0;
  }
  startOffset_ = pos;
  startedAt_ = app.Now();
  playing_ = true;
  clip_->Play(pos);
  app.Trace("play " + who + " started");
}

}  // namespace tk
