/*
 * Deletes clipboard data where its full type is known, so its destructor runs.
 */
#include "framework/data/VnClipData.h"

#include "platform/gui/OleDataSource.h"

void CVnClipDataDeleter::operator()(COleDataSource* data) const noexcept { delete data; }
