% Kettle reducer of a fixed-tubesheet exchanger under external pressure,
% ASME VIII-1 Appendix 1-8(c)(2): the small end as a line of support in the
% load cases 1 to 4 of the UHX-13 analysis: N, FS, B = 3/4 FS Ds / ATS,
% the chart factor A, and the moments of inertia Is, I's required and I.



 SMALL END, MOMENT OF INERTIA IN THE UHX-13 LOAD CASES (APPENDIX 1-8(c))
 Case N         FS        B         A         Is        I's       I
                          {
  1   {         {         {         {         {         {         {
  2   {         {         {         {         {         {         {
  3   {         {         {         {         {         {         {
  4   {         {         {         {         {         {         {
 Moments of inertia Is, I's and I in in4.
                                                                               *
