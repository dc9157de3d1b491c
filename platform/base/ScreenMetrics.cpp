/*
 * Keeps one pointer to the metrics in force, never null, so the getters call through it unchecked;
 * an installed object must live until it is replaced.
 */
#include "platform/base/ScreenMetrics.h"

namespace {

struct DefaultMetrics final : CScreenMetrics {
  int GetLogPixelsX() const override { return 96; }
  int GetLogPixelsY() const override { return 96; }
};

const DefaultMetrics g_default;
const CScreenMetrics* g_metrics = &g_default;

}  // namespace

void SetScreenMetrics(const CScreenMetrics* metrics) { g_metrics = metrics ? metrics : &g_default; }

int GetScreenLogPixelsX() { return g_metrics->GetLogPixelsX(); }

int GetScreenLogPixelsY() { return g_metrics->GetLogPixelsY(); }
