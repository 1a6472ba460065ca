#pragma once

class CContextHelp;
class CSvgLibrary;
class IMessageBoxes;

// What every dialog of the program draws on, made once by the application
// (and by tests, with fakes where they watch) and handed down through each
// dialog's constructor.
struct DialogServices
{
    CContextHelp& help;
    CSvgLibrary& library; // and through it the art cache
    IMessageBoxes& boxes;
};
