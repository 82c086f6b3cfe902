/*
 * The FreeType modules of the browser build: the game's fonts are TrueType
 * files, drawn with their own hinting (the auto-hinter stays for glyphs
 * without it) by the smooth and the monochrome rasterisers. The drivers of
 * other font formats would only add to what the page downloads.
 */

FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )

/* EOF */
