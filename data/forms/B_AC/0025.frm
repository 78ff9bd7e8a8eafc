% Loose-type flange thickness, ASME VIII-1 Appendix 2-7: K' = A/B', Y',
% the required thickness t = SQRT(Y' M'/(B' Sfo)) against the thickness t,
% and the tangential stress ST against Sfo (2-8), with the verdict of the
% loose-type check and, for a flange checked as integral and as loose, the
% thickness that governs (the greater).


 {
 LOOSE-TYPE FLANGE THICKNESS, ASME VIII-1 APPENDIX 2-7 AND 2-8
 Loose-form bore, B' ......  {
 K' = A/B' ................  {               Y' ...............  {
 Required thickness, tr ...  {               Thickness, t .....  {
 Tangential stress, ST ....  {               Allowable, Sfo ...  {
 {                                           {
 {
