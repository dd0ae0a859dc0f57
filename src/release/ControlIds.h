#pragma once

// Identifiers of the release form's controls that the core names: the edits that hold release
// text, the option controls a Save reads, and the list box of biography references.
enum class ControlId : int
{
    ReviewBox = 1000,
    TrackListBox = 1002,
    PersonnelBox = 1003,
    ArchiveUrlBox = 1004,
    AlbumTitleEdit = 1006,
    CoverUrlEdit = 1007,
    ArtistEdit = 1008,
    AlbumNameEdit = 1010,
    RecDateEdit = 1011,
    IssueDateEdit = 1012,
    LabelEdit = 1013,
    FormatEdit = 1014,
    ArchiveSizeEdit = 1015,
    FromEdit = 1016,
    LinkTextEdit = 1017,
    FirstTracklistRadio = 1018,
    FirstPersonnelRadio = 1019,
    HorizontallyRadio = 1020,
    VerticallyRadio = 1021,
    PasswordEdit = 1022,
    EmphasizeReviewCheck = 1023,
    EmphasizeTrackListCheck = 1024,
    EmphasizePersonnelCheck = 1025,
    BiographyListBox = 1028,
    AutolinkCheck = 1030,
};
