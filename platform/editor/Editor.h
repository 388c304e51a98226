#pragma once

// All that a command needs of the editor.

#include "platform/editor/ArxDbg.h"
#include "platform/editor/CommandLine.h"
#include "platform/editor/Commands.h"
#include "platform/editor/Display.h"
#include "platform/editor/Jig.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
