// The sounds made by scripts/make-sounds must load with SDL2_mixer, which the audio layer uses:
// effects as chunks, the level and boss music as streams of loop length.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The dummy driver needs no sound card, so this runs on any machine.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(Sounds, EveryEffectLoadsAsAChunk) {
  const std::vector<std::string> effects = {"sfx_player_shot", "sfx_enemy_shot",      "sfx_hit",
                                            "sfx_explosion_small", "sfx_explosion_large", "sfx_coin",
                                            "sfx_powerup",     "sfx_button_click",
                                            "sfx_build_up",    "sfx_laser_hum",       "sfx_explosion_medium",
                                            "sfx_boss_entry",  "sfx_boss_death",     "sfx_graze"};
  for (const auto& name : effects) {
    const fs::path file = "assets/sounds/" + name + ".wav";
    SCOPED_TRACE(file.string());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // At least 10 ms of device-format audio (44100 Hz, 2 channels, 2 bytes).
    EXPECT_GE(chunk->alen, 44100u * 4u / 100u);
    Mix_FreeChunk(chunk);
  }
}

TEST_F(Sounds, TheLevelAndBossMusicLoadAndLastOneLoop) {
  for (const char* file : {"assets/sounds/music_level.ogg", "assets/sounds/music_boss.ogg"}) {
    SCOPED_TRACE(file);
    Mix_Music* music = Mix_LoadMUS(file);
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    const double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    Mix_FreeMusic(music);
  }
}

}  // namespace
