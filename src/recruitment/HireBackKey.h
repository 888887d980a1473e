#pragma once

// The back key on a hire screen: it leaves the open one without hiring.
namespace HireBackKey {

// True when a hire screen was open and has closed.
bool Close();
// Puts the hire screens into the back key's chain.
void Connect();

}  // namespace HireBackKey
