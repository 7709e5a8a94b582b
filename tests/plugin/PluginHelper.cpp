// The plug-in's own library, found beside it or not at all.
#include "TestPlugin.h"

extern "C" __declspec(dllexport) int QelmarchTestPluginAnswer() { return kQelmarchTestPluginAnswer; }
