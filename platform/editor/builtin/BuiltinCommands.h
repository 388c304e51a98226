/*
 * Declares the functions that the command table lists, so that they can be defined in several
 * files; AskForVariable takes a name and cannot stand there.
 */
#pragma once

#include "platform/base/CString.h"

// The editor's own commands; see docs/commands/editor.md.

void DefineBuiltinCommands();

void DrawLines();
void DrawPolyline();
void DrawArc();
void DrawCircle();
void DrawText();
void InsertBlock();

void EraseEntities();
void MoveEntities();
void ListEntities();
void EditPolylines();
void FilletPolyline();

void EditLayers();
void ChangeUcs();
void Zoom();
void SetVariable();
void AskForVariable(const CString& name);

void UndoStep();
void RedoStep();
void ControlUndo();
