#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/GameSetup.h"
#include "engine/Localization.h"
#include "engine/MoCatalog.h"

namespace {

// A text with two placeholders from the shipped German catalogue, as a panel asks for it.
void BM_LocalisedTextWithArguments(benchmark::State& state) {
    app::GameSetup::LoadTexts();
    auto& texts = engine::Localization::Instance();
    texts.SelectLocale("de");
    for (auto _ : state) benchmark::DoNotOptimize(texts.GetString("Battle", "level_title", {1, 2}));
}
BENCHMARK(BM_LocalisedTextWithArguments);

// Reading the English catalogue, as the game does once at start-up.
void BM_ReadEnglishCatalogue(benchmark::State& state) {
    std::ifstream in(app::GameSetup::LocaleDirectory() / "en.mo", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string mo = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(engine::MoCatalog::Parse(mo));
}
BENCHMARK(BM_ReadEnglishCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
